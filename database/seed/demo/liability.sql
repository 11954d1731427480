-- A claims-made general liability product, offered in 2024 only (its code begins with "23", so the
-- policy details offer the claims-made dates): a liability section and two risks, each with the
-- liability details screen. Its demo WIP is a Suzhou plant under construction, whose risks have no details yet.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, expiry_dt, product_fg, effective_tm, product_alt_nm)
VALUES ('CHN001', '23CGL', '02', 'LIABILITY', 'FRMCASULOCN', 'Claims-Made General Liability', 'LIAB', 'N', 'N', 800,
        'PPL01', 0, 'A', '2000', '01', 'LI', '01', 'Y', '2024-01-01T00:00:00.000', '2024-12-31T00:00:00.000', 'N', '12:00AM',
        '索赔发生制综合责任险');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', '23CGL', '01', '2000-01-01T00:00:00.000', 'TPCASLTY', 'General Liability', 'FRMLIABDETL', 'N',
        'M', 'A', '2000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', '23CGL', '01', 1, '2000-01-01T00:00:00.000', 'Premises and Operations', 'FRMLIABDETL', 'N', 1,
        2000000, 'M', 'A', '2000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', '23CGL', '01', 2, '2000-01-01T00:00:00.000', 'Completed Operations', 'FRMLIABDETL', 'N', 2,
        1000000, 'O', 'A', '2000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000163', '1', 'CHN001', NULL, 0, '000000', 0, '23CGL', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000163', '1', 0, 0, '000000', 'NS', '23CGL');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000163', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000163', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou plant', 2000000, 4000000, NULL, NULL),
       ('W900000163', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'General Liability', NULL, NULL, NULL, NULL),
       ('W900000163', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Premises and Operations', 2000000, NULL, NULL, '2000');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd)
VALUES ('W900000163', '1', 1, 1, 0, '000000', 0, 'Suzhou plant', '8 Xinghu Street', 'Suzhou', 'China', 'CN', 'NS',
        '001', 'CHN001', 'Y', '4225');
INSERT INTO tpcasltyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000163', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001'),
       ('W900000163', '1', '001', 0, '000000', 0, 1, 1, 1, 1, 1, 0, 0, 'NS', 'CHN001');
