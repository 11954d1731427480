-- A product whose sections keep their PD/BI figures in one block: property damage in the property
-- table, machinery breakdown in the boiler table. Withdrawn (offered in 2024 only); its demo WIP is a
-- Shenzhen plant whose property damage figures are stored and whose machinery figures are not.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, expiry_dt, product_fg, effective_tm)
VALUES ('CHN001', 'PSB01', '01', 'PROPERTY', 'FRMPROPLOCN', 'Property Single Block', 'PROP', 'Y', 'N',
        500, 'PAR01', 1, 'A', '5000', '01', 'PR', '01', 'N', '2024-01-01T00:00:00.000', '2024-12-31T00:00:00.000', 'N',
        '12:00AM');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PSB01', '01', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Property Damage', 'FRMRSKDET8', 'N',
        'M', 'A', '5000', '01');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PSB01', '02', '2000-01-01T00:00:00.000', 'TPBOILMC', 'Machinery Breakdown', 'FRMRSKDET8', 'N',
        'O', 'A', '5000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PSB01', '01', 1, '2000-01-01T00:00:00.000', 'Plant Buildings', '', 'N', 1, 1000000, 'M', 'A',
        '5000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PSB01', '02', 1, '2000-01-01T00:00:00.000', 'Presses', '', 'N', 1, 500000, 'M', 'A',
        '5000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000046', '1', 'CHN001', NULL, 0, '000000', 0, 'PSB01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000046', '1', 0, 0, '000000', 'NS', 'PSB01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000046', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000046', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shenzhen plant', 3000000, 6000000, NULL, NULL),
       ('W900000046', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Property Damage', NULL, NULL, NULL, NULL),
       ('W900000046', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Plant Buildings', 1000000, NULL, NULL, '5000'),
       ('W900000046', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Machinery Breakdown', NULL, NULL, NULL, NULL),
       ('W900000046', '1', 1, 2, 2, 0, 2, 1, 0, 'R', 'Presses', 500000, NULL, NULL, '5000');
INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, pdbi_kind_cd,
                      pdbi_mas_pct, pdbi_pml_pct, pdbi_tsi_amt, pdbi_stop_loss_amt)
VALUES ('W900000046', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001', 'P', 80, 50, 1000000, 0);
INSERT INTO tpboilmcw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000046', '1', '001', 0, '000000', 0, 1, 2, 2, 0, 0, 0, 0, 'NS', 'CHN001');
