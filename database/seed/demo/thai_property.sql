-- A section in the Thai layout for the single-block product, and its demo WIP: a warehouse at Laem
-- Chabang in block 47, whose section has no property details yet and starts from the block's.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PSB01', '03', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Thai Property', 'FRMPROPTHA', 'N',
        'O', 'A', '5000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000047', '1', 'CHN001', NULL, 0, '000000', 0, 'PSB01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000047', '1', 0, 0, '000000', 'NS', 'PSB01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000047', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000047', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Laem Chabang warehouse', 4000000, 8000000, NULL, NULL),
       ('W900000047', '1', 1, 1, 0, 0, 3, 0, 0, 'S', 'Thai Property', NULL, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd, block_no)
VALUES ('W900000047', '1', 1, 1, 0, '000000', 0, 'Laem Chabang warehouse', '47 Port Road', 'Chon Buri', 'Thailand',
        'TH', 'NS', '001', 'CHN001', 'Y', '4225', 47);
INSERT INTO tblockno (ref_group_cd, block_no, block_desc, hro_desc, hro_cd, interconn_fg, construction_cd,
                      local_risk_cd, mas_pct, pml_pct)
VALUES ('CHN001', 47, 'Laem Chabang port zone', 'Shops and warehouses', 'H201', 'Y', 'C159', 'L259', 75, 40);
INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000047', '1', '001', 0, '000000', 0, 1, 3, 1, 0, 0, 0, 0, 'NS', 'CHN001');
