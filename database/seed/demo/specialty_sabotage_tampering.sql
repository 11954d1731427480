-- The specialty product's sabotage and terrorism and product tampering sections, one specialty row
-- each. Its demo WIP W900000276 is the logistics company's warehouses: guarded, one claim in five
-- years; its packed goods sold in China and Hong Kong under a sealed packaging.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC01', '03', '2000-01-01T00:00:00.000', 'TPSSRVC', 'Sabotage and Terrorism', 'SABTTERRDTL', 'N',
        'O', 'A', '0', '01');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC01', '04', '2000-01-01T00:00:00.000', 'TPSSRVC', 'Product Tampering', 'MLPDTMPDETL', 'N',
        'O', 'A', '0', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000276', '1', 'CHN001', NULL, 0, '000000', 0, 'SPC01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000276', '1', 0, 0, '000000', 'NS', 'SPC01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000276', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000276', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin warehouses', 5000000, 10000000, NULL, NULL),
       ('W900000276', '1', 1, 1, 0, 0, 3, 0, 0, 'S', 'Sabotage and Terrorism', 5000000, NULL, NULL, NULL),
       ('W900000276', '1', 1, 2, 0, 0, 4, 0, 0, 'S', 'Product Tampering', 2000000, NULL, NULL, NULL);
-- The worksheet's own rows of the two sections (kind and country blank), then the screens' rows.
INSERT INTO tpssrvcw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000276', '1', '001', 0, '000000', 0, 1, 3, 1, 0, 0, 0, 0, 'NS', 'CHN001'),
       ('W900000276', '1', '001', 0, '000000', 0, 1, 4, 2, 0, 0, 0, 0, 'NS', 'CHN001');
INSERT INTO tpssrvcw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, section_kind,
                      country_cd, est_revenue_cd, nature_of_business_cd, security_cd, claim_cd)
VALUES ('W900000276', '1', '001', 0, '000000', 0, 1, 3, 1, 0, 0, 0, 0, 'NS', 'CHN001', '2', '', '03', '01', '01', '02');
INSERT INTO tpssrvcw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, section_kind,
                      country_cd, est_revenue_cd, nature_of_business_cd, geo_exposure_cd_1, geo_exposure_cd_2,
                      tampering_cd, packaging_cd, extremist_cd, empl_relation_cd_1)
VALUES ('W900000276', '1', '001', 0, '000000', 0, 1, 4, 2, 0, 0, 0, 0, 'NS', 'CHN001', '5', '', '03', '01', '01', '02',
        '01', '02', '01', '01');
